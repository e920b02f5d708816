if ((c instanceof Range)) {
  x = 1;
}
if (!(c instanceof Collection)) {
  return;
}
b = (c instanceof Shape);
// With s
if ((o instanceof Outlook.MeetingItem) && ok) {
  y = (s.Item(1) instanceof Worksheet) || (f(2) instanceof Chart);
}
z = TypeOf w;
function TypeOf_Name() {
  typeOfThing = 1;
}
