#pragma once

/// Curves from the share of time gone (0 to 1) to the share of the way made.
namespace engine::ease {

using Curve = float (*)(float);

float linear(float t);
float smooth(float t);
float in(float t);
float out(float t);
/// The cube root: a very quick start.
float outSharply(float t);
float exponentialInOut(float t);
/// Overshoots, then settles.
float back(float t);
float bounce(float t);
/// Stays put, then jumps.
float step(float t);

}  // namespace engine::ease
