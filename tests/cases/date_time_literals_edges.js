a = "1/2/2000";
b = "12/31/1999 23:59";
c = "3:04:05am";
d = "sept 1, 2020";
e = "Jan 5,1999";
f = "2024-3-5" + 1;
// Print #1, x; // <<<!!! Manual modification necessary!
