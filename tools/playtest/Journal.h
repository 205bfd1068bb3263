#pragma once

#include <string>

/// The last things that were done to the game, kept where even a crash can print them.
namespace playtest::journal {

/// Forgets all entries. From now on a crash prints the journal, and `closingLine` after it.
void begin(const std::string& closingLine);
void note(const std::string& entry);
/// To standard error, oldest first.
void print();

}  // namespace playtest::journal
