#pragma once
#include "harness/harness.h"

namespace velmora {

// The check-up's three tests, each pressed as a player would once the one before has ended:
// thermometer, heart rate, then the X-ray machine brought in and tapped. Ends with the machine gone.
inline void playCheckupTests(Harness& h) {
    h.tap("@Medical_script.Thermometer_fun");
    h.wait(9.2);
    h.tap("@Medical_script.EkgMachine_fun");
    h.wait(8.9);
    h.tap("@Medical_script.Xray_Machine");
    h.wait(0.6);
    h.tap("Xray");
    h.wait(4.6);
}

}  // namespace velmora
