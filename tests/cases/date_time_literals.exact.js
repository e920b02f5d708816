t = VBA.DateLiteral("2/12/1969 3:04:05 PM");
h = VBA.DateLiteral("3:04 PM");
i = VBA.DateLiteral("2024-03-15");
m = VBA.DateLiteral("February 12, 1969");
// Put #1, , x: Put #2, , y; // <<<!!! Manual modification necessary!
g = VBA.DateLiteral("2024-07-01 13:30");
