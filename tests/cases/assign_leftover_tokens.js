// a = 3 @ 4; // <<<!!! Manual modification necessary!
// MyCheck = A > B Imp C > B; // <<<!!! Manual modification necessary!
x = 1;
// y = 2 @ 3: z = 4; // <<<!!! Manual modification necessary!
// Foo 1 To 2; // <<<!!! Manual modification necessary! // c
