var Type; 
x AsLong;
// End Type; // <<<!!! Manual modification necessary!
