// Dates: VBA's Date values and date functions.
//   VbaDate    a date: VBA's serial (days since 12/30/1899, the time as the
//              fraction), callable, with toDate() to a JavaScript Date
//   Date Now Time Timer Date$ Time$   the clock, read with or without ()
//   DateSerial TimeSerial DateValue TimeValue DateAdd DateDiff DatePart
//   Year Month Day Hour Minute Second Weekday MonthName WeekdayName
//   vbSunday … vbSaturday, vbUseSystemDayOfWeek, vbUseSystem, vbFirstJan1,
//   vbFirstFourDays, vbFirstFullWeek, vbGeneralDate … vbShortTime
// Date text reads as an en-US system reads it (month first); dates print
// as "7/1/2024", "7/1/2024 1:30:00 PM" or, on day 0, the time alone.

// A date is VBA's serial: whole days since 30 December 1899, the time of
// day as the fraction. Before that day the fraction still counts forward
// from midnight, so -1.25 is 29 December 1899, 6:00.
const MS_PER_DAY = 86400000;
const EPOCH = JsDate.UTC(1899, 11, 30);
const FIRST_SERIAL = -657434; // 1 January 100
const LAST_SERIAL = 2958465.99999; // 31 December 9999, 23:59:59

// A VBA Date value. It is callable (returning itself) because Now, Date
// and Time are written with or without parentheses. Equal serials share
// one object, so the == the converter writes compares dates correctly.
class VbaDate {
  constructor(serial) {
    const self = function () {
      return self;
    };
    Object.setPrototypeOf(self, new.target.prototype);
    Object.defineProperty(self, "serial", { value: serial });
    return self;
  }
  valueOf() {
    return this.serial;
  }
  toString() {
    return dateText(this.serial);
  }
  [Symbol.toPrimitive](hint) {
    return hint === "string" ? dateText(this.serial) : this.serial;
  }
  [INSPECT]() {
    return "#" + dateText(this.serial) + "#";
  }
  // The same moment as a JavaScript Date (local time).
  toDate() {
    const p = dateParts(this.serial);
    return new JsDate(p.year, p.month - 1, p.day, p.hour, p.minute, p.second);
  }
}

const knownDates = new Map();
const forgetDate = new FinalizationRegistry((serial) => {
  const ref = knownDates.get(serial);
  if (ref && !ref.deref()) knownDates.delete(serial);
});

function dateOf(serial) {
  if (!(serial >= FIRST_SERIAL && serial <= LAST_SERIAL)) raise(6);
  const ref = knownDates.get(serial);
  const known = ref && ref.deref();
  if (known) return known;
  const date = new VbaDate(serial);
  knownDates.set(serial, new WeakRef(date));
  forgetDate.register(date, serial);
  return date;
}

function dayNumber(year, month, day) {
  const utc = new JsDate(0);
  utc.setUTCFullYear(year, month - 1, day);
  return Math.round((utc.getTime() - EPOCH) / MS_PER_DAY);
}

function serialOf(days, seconds) {
  const time = seconds / 86400;
  return days < 0 ? days - time : days + time;
}

function dateParts(serial) {
  let days = Math.trunc(serial);
  let seconds = Math.round(Math.abs(serial - days) * 86400);
  if (seconds >= 86400) {
    days += serial < 0 ? -1 : 1;
    seconds -= 86400;
  }
  const utc = new JsDate(EPOCH + days * MS_PER_DAY);
  return {
    days,
    seconds,
    year: utc.getUTCFullYear(),
    month: utc.getUTCMonth() + 1,
    day: utc.getUTCDate(),
    hour: Math.floor(seconds / 3600),
    minute: Math.floor(seconds / 60) % 60,
    second: seconds % 60,
  };
}

function serialFromJsDate(d) {
  const days = dayNumber(d.getFullYear(), d.getMonth() + 1, d.getDate());
  const seconds = d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  return serialOf(days, seconds);
}

// VBA's CDate: dates, numbers as serials, date text, JavaScript Dates.
function toDate(v) {
  v = scalar(v);
  if (v instanceof VbaDate) return v;
  if (v instanceof JsDate) return dateOf(serialFromJsDate(v));
  if (typeof v === "number" || typeof v === "boolean" || v === undefined) return dateOf(toNumber(v));
  if (typeof v === "string") {
    const serial = parseDateText(v);
    if (serial !== null) return dateOf(serial);
    const n = parseNumberText(v);
    if (n !== null) return dateOf(n);
  }
  raise(v === null ? 94 : 13);
}

function serialOfValue(v) {
  return toDate(v).serial;
}

// Two-digit years: 0-29 are 2000-2029, 30-99 are 1930-1999.
function fullYear(year, digits) {
  if (digits > 2 || year >= 100) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

const MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July",
  "August", "September", "October", "November", "December"];
const WEEKDAY_NAMES = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

function monthOfName(word) {
  const w = word.toLowerCase();
  if (w.length < 3) return 0;
  return MONTH_NAMES.findIndex((name) => name.toLowerCase().startsWith(w)) + 1;
}

function isWeekdayName(word) {
  const w = word.toLowerCase();
  return w.length >= 3 && WEEKDAY_NAMES.some((name) => name.toLowerCase().startsWith(w));
}

const TIME_PATTERN = /(\d{1,2})(?::(\d{1,2}))?(?::(\d{1,2}))?\s*([AaPp][Mm]?)?(?![\w:])/g;

// Date text as an en-US system reads it: month before day ("1/2/2020"),
// ISO ("2020-01-02"), month names ("January 2, 2020", "2-Jan-20"), with or
// without a time ("3:04 PM", "15:04:05"). Null when it is no date.
function parseDateText(text) {
  let rest = text.trim().replace(/T(?=\d{1,2}:)/, " ");
  if (rest === "") return null;
  let seconds = 0;
  let hasTime = false;
  const time = findTime(rest);
  if (time) {
    seconds = time.seconds;
    hasTime = true;
    rest = rest.slice(0, time.index) + " " + rest.slice(time.index + time.length);
  }
  const tokens = rest.match(/[A-Za-z]+|\d+|[^\sA-Za-z\d]/g) || [];
  const numbers = [];
  let month = 0;
  let monthFirst = false;
  for (const token of tokens) {
    if (/^\d+$/.test(token)) numbers.push(token);
    else if (/^[A-Za-z]+$/.test(token)) {
      const m = monthOfName(token);
      if (m && !month) {
        month = m;
        monthFirst = numbers.length === 0;
      } else if (!isWeekdayName(token)) return null;
    } else if (!/^[\/\-.,]$/.test(token)) return null;
  }
  if (numbers.length === 0 && !month) return hasTime ? seconds / 86400 : null;
  const days = month ? namedMonthDay(numbers, month, monthFirst) : numericDay(numbers);
  return days === null ? null : serialOf(days, seconds);
}

// "3:04:05 PM", "15:04", "3 PM": a time needs a colon or AM/PM.
function findTime(text) {
  const match = [...text.matchAll(TIME_PATTERN)].find((m) => m[2] !== undefined || m[4] !== undefined);
  if (!match) return null;
  let hour = Number(match[1]);
  const minute = Number(match[2] || 0);
  const second = Number(match[3] || 0);
  if (match[4]) {
    if (hour > 12) return null;
    const pm = /^p/i.test(match[4]);
    hour = (hour % 12) + (pm ? 12 : 0);
  }
  if (hour > 23 || minute > 59 || second > 59) return null;
  return { seconds: hour * 3600 + minute * 60 + second, index: match.index, length: match[0].length };
}

function numericDay(numbers) {
  if (numbers.length < 2 || numbers.length > 3) return null;
  const values = numbers.map(Number);
  let year;
  let month;
  let day;
  if (numbers[0].length > 2) [year, month, day] = values;
  else if (numbers.length === 3) [month, day, year] = values;
  else if (values[1] > 31) {
    [month, year, day] = [values[0], values[1], 1];
  } else {
    [month, day, year] = [values[0], values[1], currentYear()];
  }
  const digits = numbers.length === 3 && numbers[0].length <= 2 ? numbers[2].length : 4;
  // A "month" above 12 that fits as a day is read the other way round.
  if (month > 12 && day <= 12) [month, day] = [day, month];
  return validDay(fullYear(year, digits), month, day);
}

function namedMonthDay(numbers, month, monthFirst) {
  if (numbers.length > 2) return null;
  let day = 1;
  let year = currentYear();
  let digits = 4;
  if (numbers.length === 1) {
    if (Number(numbers[0]) > 31 || numbers[0].length > 2) year = Number(numbers[0]);
    else day = Number(numbers[0]);
  } else if (numbers.length === 2) {
    const yearIndex = numbers[0].length > 2 || (!monthFirst && Number(numbers[1]) <= 31 && Number(numbers[0]) > 31) ? 0 : 1;
    year = Number(numbers[yearIndex]);
    digits = numbers[yearIndex].length;
    day = Number(numbers[1 - yearIndex]);
  }
  return validDay(fullYear(year, digits), month, day);
}

function validDay(year, month, day) {
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return null;
  if (year < 100 || year > 9999) return null;
  return dayNumber(year, month, day);
}

function daysInMonth(year, month) {
  if (month === 2) return isLeapYear(year) ? 29 : 28;
  return [4, 6, 9, 11].includes(month) ? 30 : 31;
}

function isLeapYear(year) {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

function currentYear() {
  return new JsDate().getFullYear();
}

// VBA's own text for a date: the short date, the long time, or both;
// midnight shows no time and day 0 shows no date.
function dateText(serial) {
  const p = dateParts(serial);
  const date = p.month + "/" + p.day + "/" + p.year;
  // Day 0 is "no date": VBA shows the time alone, midnight too.
  if (p.days === 0) return timeText(p);
  return p.seconds === 0 ? date : date + " " + timeText(p);
}

function timeText(p) {
  const hour12 = p.hour % 12 === 0 ? 12 : p.hour % 12;
  return hour12 + ":" + pad2(p.minute) + ":" + pad2(p.second) + (p.hour < 12 ? " AM" : " PM");
}

function pad2(n) {
  return JsString(n).padStart(2, "0");
}

function secondsSinceMidnight() {
  const now = new JsDate();
  return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() + now.getMilliseconds() / 1000;
}

function now() {
  const t = new JsDate();
  t.setMilliseconds(0);
  return dateOf(serialFromJsDate(t));
}

function today() {
  return dateOf(Math.trunc(now().serial));
}

function time() {
  return dateOf(Math.round(secondsSinceMidnight()) % 86400 / 86400);
}

// Months and days outside their range carry over: DateSerial(2020, 13, 0)
// is 12/31/2020.
function DateSerial(year, month, day) {
  const y = toLong(year);
  const days = dayNumber(fullYear(y, y < 100 && y >= 0 ? 2 : 4), toLong(month), toLong(day));
  if (days < FIRST_SERIAL || days > LAST_SERIAL) raise(5);
  return dateOf(days);
}

function TimeSerial(hour, minute, second) {
  const seconds = toLong(hour) * 3600 + toLong(minute) * 60 + toLong(second);
  const days = Math.floor(seconds / 86400);
  return dateOf(serialOf(days, seconds - days * 86400));
}

function DateValue(v) {
  return dateOf(Math.trunc(serialOfValue(v)));
}

function TimeValue(v) {
  const p = dateParts(serialOfValue(v));
  return dateOf(p.seconds / 86400);
}

function partOf(v, name) {
  return isNullValue(v) ? null : dateParts(serialOfValue(v))[name];
}

function Year(v) {
  return partOf(v, "year");
}

function Month(v) {
  return partOf(v, "month");
}

function Day(v) {
  return partOf(v, "day");
}

function Hour(v) {
  return partOf(v, "hour");
}

function Minute(v) {
  return partOf(v, "minute");
}

function Second(v) {
  return partOf(v, "second");
}

// firstDayOfWeek: vbSunday (1) … vbSaturday (7); 0 means the system's,
// Sunday on an en-US system.
function firstDay(firstDayOfWeek) {
  const f = firstDayOfWeek === undefined ? 1 : toLong(firstDayOfWeek);
  if (f < 0 || f > 7) raise(5);
  return f === 0 ? 1 : f;
}

function weekdayFrom(days, firstDayOfWeek) {
  return ((weekdayIndex(days) - (firstDay(firstDayOfWeek) - 1) + 7) % 7) + 1;
}

function Weekday(v, firstDayOfWeek) {
  if (isNullValue(v)) return null;
  return weekdayFrom(dateParts(serialOfValue(v)).days, firstDayOfWeek);
}

function MonthName(month, abbreviate) {
  const m = toLong(month);
  if (m < 1 || m > 12) raise(5);
  const name = MONTH_NAMES[m - 1];
  return abbreviate !== undefined && toBoolean(abbreviate) ? name.slice(0, 3) : name;
}

function WeekdayName(weekday, abbreviate, firstDayOfWeek) {
  const w = toLong(weekday);
  if (w < 1 || w > 7) raise(5);
  const name = WEEKDAY_NAMES[(w - 1 + firstDay(firstDayOfWeek) - 1) % 7];
  return abbreviate !== undefined && toBoolean(abbreviate) ? name.slice(0, 3) : name;
}

// Week 1 holds 1 January (vbFirstJan1), or is the first with four days
// of the year (vbFirstFourDays), or the first whole week (vbFirstFullWeek).
function weekOneStart(year, firstDayOfWeek, firstWeekOfYear) {
  const jan1 = dayNumber(year, 1, 1);
  const offset = weekdayFrom(jan1, firstDayOfWeek) - 1;
  const rule = firstWeekOfYear === undefined || toLong(firstWeekOfYear) === 0 ? 1 : toLong(firstWeekOfYear);
  if (rule < 1 || rule > 3) raise(5);
  if (rule === 1 || offset === 0) return jan1 - offset;
  return rule === 2 && offset <= 3 ? jan1 - offset : jan1 - offset + 7;
}

function weekOfYear(days, firstDayOfWeek, firstWeekOfYear) {
  const year = dateParts(days).year;
  let start = weekOneStart(year, firstDayOfWeek, firstWeekOfYear);
  if (days < start) start = weekOneStart(year - 1, firstDayOfWeek, firstWeekOfYear);
  return Math.floor((days - start) / 7) + 1;
}

function intervalOf(interval) {
  const name = toText(interval).toLowerCase();
  if (!["yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"].includes(name)) raise(5);
  return name;
}

function DatePart(interval, v, firstDayOfWeek, firstWeekOfYear) {
  const name = intervalOf(interval);
  if (isNullValue(v)) return null;
  const p = dateParts(serialOfValue(v));
  switch (name) {
    case "yyyy": return p.year;
    case "q": return Math.ceil(p.month / 3);
    case "m": return p.month;
    case "y": return p.days - dayNumber(p.year, 1, 1) + 1;
    case "d": return p.day;
    case "w": return weekdayFrom(p.days, firstDayOfWeek);
    case "ww": return weekOfYear(p.days, firstDayOfWeek, firstWeekOfYear);
    case "h": return p.hour;
    case "n": return p.minute;
    case "s": return p.second;
  }
}

// Adding months keeps the day where it can and otherwise takes the last
// day of the month: one month after 1/31/1995 is 2/28/1995.
function DateAdd(interval, number, v) {
  const name = intervalOf(interval);
  const n = roundHalfEven(toNumber(number));
  const p = dateParts(serialOfValue(v));
  const months = { yyyy: 12, q: 3, m: 1 }[name];
  if (months) {
    const total = p.year * 12 + p.month - 1 + n * months;
    const year = Math.floor(total / 12);
    const month = total - year * 12 + 1;
    if (year < 100 || year > 9999) raise(5);
    const days = dayNumber(year, month, Math.min(p.day, daysInMonth(year, month)));
    return dateOf(serialOf(days, p.seconds));
  }
  const seconds = { y: 86400, d: 86400, w: 86400, ww: 604800, h: 3600, n: 60, s: 1 }[name];
  const absolute = p.days * 86400 + p.seconds + n * seconds;
  const days = Math.floor(absolute / 86400);
  const serial = serialOf(days, absolute - days * 86400);
  if (serial < FIRST_SERIAL || serial > LAST_SERIAL) raise(5);
  return dateOf(serial);
}

// DateDiff counts the boundaries crossed between the two dates: years,
// months, midnights, hours …; "w" counts whole weeks, "ww" the first
// days of a week after date1 up to date2.
function DateDiff(interval, date1, date2, firstDayOfWeek) {
  const name = intervalOf(interval);
  if (isNullValue(date1) || isNullValue(date2)) return null;
  const a = dateParts(serialOfValue(date1));
  const b = dateParts(serialOfValue(date2));
  const secondsA = a.days * 86400 + a.seconds;
  const secondsB = b.days * 86400 + b.seconds;
  switch (name) {
    case "yyyy": return b.year - a.year;
    case "q": return b.year * 4 + Math.ceil(b.month / 3) - (a.year * 4 + Math.ceil(a.month / 3));
    case "m": return b.year * 12 + b.month - (a.year * 12 + a.month);
    case "y":
    case "d": return b.days - a.days;
    case "w": return Math.trunc((b.days - a.days) / 7);
    case "ww": {
      const shift = (days) => Math.floor((days - (firstDay(firstDayOfWeek) - 1) + 6) / 7);
      return shift(b.days) - shift(a.days);
    }
    case "h": return Math.floor(secondsB / 3600) - Math.floor(secondsA / 3600);
    case "n": return Math.floor(secondsB / 60) - Math.floor(secondsA / 60);
    case "s": return secondsB - secondsA;
  }
}

// Date, read as a value or called, is today (x = Date; Date + 1).
function VbaDateFunction(...args) {
  if (new.target) return Reflect.construct(JsDate, args, new.target);
  return today();
}

keepConstructor(VbaDateFunction, JsDate);
VbaDateFunction[SCALAR] = today;
VbaDateFunction.valueOf = () => today().serial;
VbaDateFunction[Symbol.toPrimitive] = (hint) => (hint === "string" ? dateText(today().serial) : today().serial);

const DATE_NAMES = {
  Date: VbaDateFunction, DateSerial, TimeSerial, DateAdd, DateDiff, DatePart, DateValue, TimeValue,
  Year, Month, Day, Hour, Minute, Second, Weekday, MonthName, WeekdayName, VbaDate,
  vbUseSystemDayOfWeek: 0,
  vbSunday: 1,
  vbMonday: 2,
  vbTuesday: 3,
  vbWednesday: 4,
  vbThursday: 5,
  vbFriday: 6,
  vbSaturday: 7,
  vbUseSystem: 0,
  vbFirstJan1: 1,
  vbFirstFourDays: 2,
  vbFirstFullWeek: 3,
  vbGeneralDate: 0,
  vbLongDate: 1,
  vbShortDate: 2,
  vbLongTime: 3,
  vbShortTime: 4,
};

// Read without parentheses in VBA, so evaluated on every read.
const DATE_READINGS = {
  Now: now,
  Time: time,
  Timer: () => callableValue(secondsSinceMidnight),
  Date$: () => formatDate(today().serial, "mm-dd-yyyy"),
  Time$: () => formatDate(time().serial, "hh:mm:ss"),
};
