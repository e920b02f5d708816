t = "2/12/1969 3:04:05 PM";
h = "3:04 PM";
i = "2024-03-15";
m = "February 12, 1969";
// Put #1, , x: Put #2, , y; // <<<!!! Manual modification necessary!
g = "2024-07-01 13:30";
