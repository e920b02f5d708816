// (EOF); // <<<!!! Manual modification necessary! // note
x = 1;
