// Rhumb-line sailing against a published example, against a numerical
// integration of the rhumb line's equations, and in round trips.
#include "navigation/rhumb_line.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace velmorand {
namespace {

constexpr double deg = 3.14159265358979323846 / 180;

double dms(double d, double m, double s) {
  return d + m / 60 + s / 3600;
}

// The distance between two nearby positions, nautical miles (plane, at the
// mean latitude): for comparing positions that should agree.
double miles_apart(const GeoPosition& a, const GeoPosition& b) {
  const double dlat = (b.latitude_deg - a.latitude_deg) * 60;
  const double dlon = std::remainder(b.longitude_deg - a.longitude_deg, 360.0) * 60 *
                      std::cos((a.latitude_deg + b.latitude_deg) / 2 * deg);
  return std::hypot(dlat, dlon);
}

// The published example of a rhumb-line destination: from 51 07 32 N,
// 001 20 17 E on a bearing of 116 38 10 for 40.23 km on a sphere of
// 6371 km, the destination 50 57 48 N, 001 51 09 E (C. Veness, "Calculate
// distance, bearing and more between latitude/longitude points", Movable
// Type Scripts, rhumb-line destination). The figures are given to the second
// of arc, so the limit is half a second.
TEST(RhumbLine, PublishedDestination) {
  const double nm_per_km = 60 / deg / 6371;
  const GeoPosition from{dms(51, 7, 32), dms(1, 20, 17)};
  const GeoPosition to = sail_rhumb_line(from, dms(116, 38, 10), 40.23 * nm_per_km);
  EXPECT_NEAR(to.latitude_deg, dms(50, 57, 48), 0.5 / 3600);
  EXPECT_NEAR(to.longitude_deg, dms(1, 51, 9), 0.5 / 3600);
  // And back: the course and distance between the two.
  const RhumbRun run = rhumb_course_distance(from, to);
  EXPECT_NEAR(run.course_deg, dms(116, 38, 10), 1e-9);
  EXPECT_NEAR(run.distance_nm, 40.23 * nm_per_km, 1e-9);
}

// The rhumb line is the curve of constant course: dL/ds = cos C,
// dlambda/ds = sin C / cos L (s in radians of arc). Integrated by fourth-order
// Runge-Kutta in 20000 steps it is an independent route to the position
// reached; the cases cover courses near and at east and west (where the
// Mercator formula's tan C runs away), high latitudes, the equator and the
// antimeridian crossed, and runs backward.
TEST(RhumbLine, AgreesWithTheIntegratedCurve) {
  struct Case {
    double lat, lon, course, distance_nm;
  };
  const Case cases[] = {
      {40, -70, 45, 600},        {40, -70, 90, 600},
      {40, -70, 90 + 1e-9, 600}, {-33, 150, 270, 900},
      {-33, 150, 269.999, 900},  {60, 10, 89.5, 300},
      {78, -20, 300, 400},       {-5, 179, 60, 500},
      {5, -179.5, 200, 700},     {0, 0, 0, 5000},
      {50, 0, 180, 1},           {50, 0, 135, -250},
      {-70, 30, 100, 200},       {20, 100, 359.99999, 1200},
      {45, 45, 91, 0.01},
  };
  for (const Case& c : cases) {
    double lat = c.lat * deg, lon = c.lon * deg;
    const double C = c.course * deg;
    const int steps = 20000;
    const double h = c.distance_nm / 60 * deg / steps;
    const auto f = [&](double l) { return std::sin(C) / std::cos(l); };
    for (int i = 0; i < steps; ++i) {
      const double k1 = f(lat), k2 = f(lat + h / 2 * std::cos(C)), k4 = f(lat + h * std::cos(C));
      lon += h / 6 * (k1 + 4 * k2 + k4);  // k2 = k3: the latitude moves linearly
      lat += h * std::cos(C);
    }
    const GeoPosition integrated{lat / deg, std::remainder(lon / deg, 360.0)};
    const GeoPosition got = sail_rhumb_line({c.lat, c.lon}, c.course, c.distance_nm);
    EXPECT_LT(miles_apart(got, integrated), 1e-6)
        << "from " << c.lat << ", " << c.lon << " course " << c.course << " for " << c.distance_nm
        << " nm: got " << got.latitude_deg << ", " << got.longitude_deg << "; integrated "
        << integrated.latitude_deg << ", " << integrated.longitude_deg;
    EXPECT_GE(got.longitude_deg, -180);
    EXPECT_LE(got.longitude_deg, 180);
  }
  // Along a parallel, Bowditch's parallel sailing DLo = p sec L exactly: 60
  // miles east on 60 N are 2 degrees of longitude.
  const GeoPosition east = sail_rhumb_line({60, 10}, 90, 60);
  EXPECT_NEAR(east.latitude_deg, 60, 1e-12);
  EXPECT_NEAR(east.longitude_deg, 12, 1e-12);
}

// Forward and back: the same course and the opposite distance return to the
// start, and the inverse gives the course and distance sailed (the course
// reduced into 0..360, the shorter way round in longitude).
TEST(RhumbLine, RoundTrips) {
  const double courses[] = {0, 1, 44, 90, 135.5, 180, 225, 270, 271, 333.3, 359.9, -30, 400};
  const GeoPosition starts[] = {{0, 0}, {48.5, -4.5}, {-62, 179.9}, {75, -100}};
  for (const GeoPosition& s : starts)
    for (double c : courses)
      for (double d : {0.5, 37.0, 420.0}) {
        const GeoPosition there = sail_rhumb_line(s, c, d);
        const GeoPosition back = sail_rhumb_line(there, c, -d);
        EXPECT_LT(miles_apart(back, s), 1e-9) << s.latitude_deg << " " << c << " " << d;
        const RhumbRun run = rhumb_course_distance(s, there);
        const double wanted = c - 360 * std::floor(c / 360);
        EXPECT_NEAR(std::remainder(run.course_deg - wanted, 360.0), 0, 1e-9) << c;
        EXPECT_NEAR(run.distance_nm, d, 1e-9 * d) << c << " " << d;
        EXPECT_GE(run.course_deg, 0);
        EXPECT_LT(run.course_deg, 360);
      }
  const RhumbRun none = rhumb_course_distance({10, 20}, {10, 20});
  EXPECT_EQ(none.course_deg, 0);
  EXPECT_EQ(none.distance_nm, 0);
}

// A run that reaches or passes a pole has no rhumb-line end; nor has a start
// at a pole.
TEST(RhumbLine, NoEndAtOrBeyondAPole) {
  const GeoPosition past = sail_rhumb_line({89, 0}, 10, 100);
  EXPECT_TRUE(std::isnan(past.latitude_deg) && std::isnan(past.longitude_deg));
  const GeoPosition at = sail_rhumb_line({-89, 0}, 180, 60);
  EXPECT_TRUE(std::isnan(at.latitude_deg));
  EXPECT_TRUE(std::isnan(sail_rhumb_line({90, 0}, 180, 10).latitude_deg));
  // Just short of the pole it is a position.
  const GeoPosition short_of = sail_rhumb_line({89, 0}, 0, 59.9);
  EXPECT_NEAR(short_of.latitude_deg, 89 + 59.9 / 60, 1e-12);
  EXPECT_EQ(short_of.longitude_deg, 0);
}

}  // namespace
}  // namespace velmorand
