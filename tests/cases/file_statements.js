// Get #h, 1, buf; // <<<!!! Manual modification necessary!
// Close #.fileNum; // <<<!!! Manual modification necessary!
s = Input(LOF(h), h);
// Put #1, , v; // <<<!!! Manual modification necessary!
// Input #1, a; // <<<!!! Manual modification necessary!
// Write #1, s; // <<<!!! Manual modification necessary! // one line
// Seek #f, 1: Lock #f; // <<<!!! Manual modification necessary!
// unlock  #f; // <<<!!! Manual modification necessary!
// Width #1, 80; // <<<!!! Manual modification necessary!
// Close #1; // <<<!!! Manual modification necessary!
n = Seek(f) + Loc(1);
// Open p For Binary As #h; // <<<!!! Manual modification necessary!
