#pragma once
// Computed altitude and true azimuth by the navigator's same-name and
// contrary-name sight reduction.

namespace velmorand {

// x kept strictly inside (-1, 1) for arcsine and arccosine: 0.999999999999
// for x >= 1, -0.999999999999 for x <= -1, x itself otherwise (NaN too).
double limit_inverse_trig_argument(double x);

struct AltitudeAzimuth {
  double hc_deg = 0;  // computed altitude, degrees, |Hc| <= 89.99991897
  double zn_deg = 0;  // true azimuth, degrees clockwise from north, 0 < Zn < 360
};

// The navigational triangle of a body: its hour angle and declination at the
// observer's latitude.
struct NavigationalTriangle {
  double lha_deg = 0;  // local hour angle, degrees, westward
  double dec_deg = 0;  // declination, degrees, north positive
  double lat_deg = 0;  // latitude, degrees, north positive
};

// The altitude and azimuth of a body at the observer.
// Given (NavigationalTriangle): lha_deg, the local hour angle (degrees, westward from the
// observer's meridian; any value: only its cosine and whether it is above or below 180 count, so
// 360 + t is east and -t west); dec_deg, the declination, and lat_deg, the latitude (degrees, north
// positive); previous_zn_deg, the azimuth to return when no quadrant rule applies. Method: the
// navigator's reduction with magnitudes and a same-name or contrary-name sign (a zero declination
// or latitude is north): sin Hc = cos L cos d cos LHA + sin L sin d, cos Z = (sin d - sin L sin Hc)
// / (cos L cos Hc), Z from the pole of the latitude's name, then Zn by the quadrant rules (east of
// the meridian when LHA > 180, west when LHA < 180). An exact zero latitude or declination is
// worked as 0.001' north, an exact declination of 90 as 90 - 0.001', and both arguments of the
// inverse functions are limited to
// +-0.999999999999, so nothing divides by zero. A body on the meridian north
// of the zenith has Zn 360, never 0. An hour angle of exactly 180 (or NaN)
// matches no quadrant rule and returns previous_zn_deg unchanged.
AltitudeAzimuth sight_reduction(const NavigationalTriangle& triangle, double previous_zn_deg);

}  // namespace velmorand
