#pragma once
// The Sun's disc as the corrections of an altitude use it: its semi-diameter
// and its equatorial horizontal parallax, as the Sun's place gives them
// (SunPlace::sun_semidiameter_deg and sun_horizontal_parallax_deg). Kept
// together so that the two angles of like size cannot change places.

namespace velmorand {

struct SunDisc {
  double semidiameter_deg = 0;         // SD, degrees (about 0.267)
  double horizontal_parallax_deg = 0;  // HP, degrees (about 0.00244)
};

}  // namespace velmorand
