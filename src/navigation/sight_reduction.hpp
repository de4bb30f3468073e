#pragma once
// Computed altitude and true azimuth by the navigator's same-name and
// contrary-name sight reduction.

namespace velmorand {

// x kept strictly inside (-1, 1) for arcsine and arccosine: 0.999999999999
// for x >= 1, -0.999999999999 for x <= -1, x itself otherwise (NaN too).
double limit_inverse_trig_argument(double x);

struct SightReduction {
  double hc_deg = 0;  // computed altitude, degrees, |Hc| <= 89.99991897
  double zn_deg = 0;  // true azimuth, degrees clockwise from north
};

// From the local hour angle (degrees, westward; only its cosine and its side of
// 180 count), the declination and the latitude (degrees, north positive). An
// hour angle of exactly 180 (or NaN) matches no quadrant rule and returns
// previous_zn_deg unchanged as the azimuth.
SightReduction sight_reduction(double lha_deg, double dec_deg, double lat_deg,
                               double previous_zn_deg);

}  // namespace velmorand
