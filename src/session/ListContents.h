#pragma once

#include <string>
#include <vector>

#include "text/Phrase.h"

// The entries of the main window's pick-only lists. A list's position is the value sent,
// except where noted. The numbers read the same in every language; the modes and chips are
// the program's own texts.
namespace session {

std::vector<std::string> PortAddressItems();  // "0(00)" ... "15(0F)": ports and Sub-Net
std::vector<std::string> NetAddressItems();   // "0[00]" ... "127[7F]"
std::vector<text::Phrase> WorkStyleItems();
std::vector<text::Phrase> SpiIcItems();
std::vector<std::string> RefreshRateItems();  // "44" ... "15": the number is sent
std::vector<std::string> SpiPortItems();      // "0(00)" ... "255(FF)"
std::vector<std::string> BreakTimeItems();    // "30" ... "120": the number is sent
std::vector<std::string> BreakDelayItems();   // "1" ... "20": the number is sent

// The chip entry for controllers cabled to each other without a PC goes out as 0x65.
inline constexpr int kDirectLinkChipPosition = 12;
inline constexpr int kDirectLinkChipCode = 0x65;

}  // namespace session
