// Attribute VB_Name = "Account"
// Attribute VB_PredeclaredId = False
// Option Explicit
class Account {
  // Fields: variables and constants of the module, one object created at once
  m_balance; // Currency
  Owner; // String
  Number; // Long
  FEE = 2; // Currency
  m_history = new Collection();
  m_bank; // Object
  constructor() {
    this.Class_Initialize();
  }
  Class_Initialize() {
    this.m_balance = 0;
  }
  // Get and Let without arguments are accessors
  get Balance() { // Currency
    var _Balance = ""; // Stores return value
    _Balance = this.m_balance;
    return _Balance;
  }
  set Balance(v) {
    this.m_balance = v - this.FEE;
  }
  // Let and Set of one property share one setter, the Set's parameter named otherwise
  get Bank() { // Object
    var _Bank = ""; // Stores return value
    _Bank = this.m_bank;
    return _Bank;
  }
  set Bank(v) {
    if (typeof v === "object") {
      var b = v;
      this.m_bank = b;
    } else {
      this.m_bank = null;
    }
  }
  Copy() { // Account
    var _Copy = ""; // Stores return value
    var other; // Account
    other = new Account();
    other.Owner = this.Owner;
    other.Bank = this.Bank;
    _Copy = other;
    return _Copy;
  }
  Class_Terminate() {
    this.m_history = null;
  }
}
