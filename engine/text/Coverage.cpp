#include "engine/text/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

/// For each pixel around its centre, how far inside the brush that lies, in 255ths of a pixel.
class Brush {
public:
    explicit Brush(float radius) : reach_(static_cast<int>(std::ceil(radius))) {
        for (int y = -reach_; y <= reach_; ++y) {
            for (int x = -reach_; x <= reach_; ++x) {
                depths_.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
            }
        }
    }

    /// A pixel that is covered more has the rim further out, so its coverage adds to the radius.
    void dab(Coverage& target, int centerX, int centerY, int coverage) const {
        const int left = std::max(0, centerX - reach_);
        const int count = std::min(target.width - 1, centerX + reach_) - left + 1;
        const int lastRow = std::min(target.height - 1, centerY + reach_);
        for (int y = std::max(0, centerY - reach_); y <= lastRow; ++y) {
            const int* depth = &depths_[(y - centerY + reach_) * (2 * reach_ + 1) + left - centerX + reach_];
            std::uint8_t* row = &target.at(left, y);
            for (int i = 0; i < count; ++i)
                row[i] = std::max<int>(row[i], std::min(depth[i] + coverage, kFull));
        }
    }

private:
    int reach_;
    std::vector<int> depths_;
};

bool isOnRim(const Coverage& shape, int x, int y) {
    const auto isOpen = [&](int dx, int dy) {
        return !shape.contains(x + dx, y + dy) || shape.at(x + dx, y + dy) < kFull / 2;
    };
    return shape.at(x, y) > 0 && (isOpen(-1, 0) || isOpen(1, 0) || isOpen(0, -1) || isOpen(0, 1));
}

}  // namespace

Coverage Coverage::grown(float radius) const {
    const Brush brush(radius);
    Coverage result = *this;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isOnRim(*this, x, y)) brush.dab(result, x, y, at(x, y));
        }
    }
    return result;
}

}  // namespace engine
