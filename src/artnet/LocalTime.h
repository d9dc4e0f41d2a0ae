#pragma once

namespace artnet {

// A local date and time as the PC's clock shows it.
struct LocalTime {
  int year = 2000;  // four digits
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace artnet
