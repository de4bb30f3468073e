#pragma once
// Rhumb-line (Mercator) sailing on the sphere: the position reached from a
// position by a true course and a distance, and the course and distance made
// good between two positions.

namespace velmorand {

// A position on the Earth.
struct GeoPosition {
  double latitude_deg = 0;   // degrees, north positive, -90 < value < 90
  double longitude_deg = 0;  // degrees, east positive, -180 <= value <= 180
};

// A run along a rhumb line: the true course and the distance.
struct RhumbRun {
  double course_deg = 0;   // degrees clockwise from true north, 0 <= value < 360
  double distance_nm = 0;  // nautical miles, >= 0
};

// The position reached by sailing a rhumb line.
// Given: from, the position of departure; course_deg, the true course
// (degrees clockwise from north, any value); distance_nm, the distance run
// (nautical miles, any sign: a negative distance runs back along the course,
// so that the same course and the opposite distance return to the start).
// Returned: the position of arrival, its longitude reduced into
// -180..180 degrees. NaN in both coordinates when the run reaches or passes a
// pole (|latitude| >= 90 at arrival or at departure), where a rhumb line other
// than a meridian winds round the pole without end and has no longitude.
// Method: Mercator sailing on the sphere, with the nautical mile a minute of
// arc of a great circle (the measure of the sight reduction and of the
// intercepts). Difference of latitude l = D cos C. Difference of longitude
// DLo = m tan C, m the difference of the meridional parts
// M = (10800 / pi) ln tan(45 + L / 2) minutes (7915.7045 log10 tan(45 + L/2),
// the sphere's term of the meridional parts of the American Practical
// Navigator, Bowditch, "Mercator sailing"). It is worked as
// DLo = D sin C / q with q = l / m, which is the same quantity and stays
// exact as the course nears east or west: there l and m vanish together, q
// tends to cos of the mid-latitude, and for a run along a parallel (l = 0) q is
// cos L exactly, Bowditch's parallel sailing DLo = p sec L. m is formed
// without the cancellation of two nearly equal meridional parts:
// tanh(m) = (sin L2 - sin L1) / (1 - sin L1 sin L2)
//         = 2 cos Lm sin(l / 2) / (sin^2(l / 2) + cos^2 Lm), Lm = (L1 + L2) / 2.
// The spheroid's terms (-23.27' sin L ...) are left out: the DR is reckoned
// on the sphere of the sight reduction.
GeoPosition sail_rhumb_line(const GeoPosition& from, double course_deg, double distance_nm);

// The rhumb line from one position to another.
// Given: from and to, positions with |latitude| < 90 degrees.
// Returned: the true course (0 <= value < 360; 0 when the positions are the
// same) and the distance (nautical miles) of the rhumb line between them,
// taken the short way round in longitude (|DLo| <= 180 degrees).
// Method: the inverse of sail_rhumb_line, C = atan2(DLo, m) and
// D = sqrt(l^2 + (q DLo)^2) with the same q = l / m (cos L on a parallel).
RhumbRun rhumb_course_distance(const GeoPosition& from, const GeoPosition& to);

}  // namespace velmorand
