// Events of class modules: a class's WithEvents fields and RaiseEvent.
//   WithEvents(listener, field)     makes the field an accessor; assigning
//                                   it makes the object listen to the source
//   RaiseEvent(source, event, ...)  calls each listener's field_event
//                                   handler, in the order they listen

// The objects listening to each source's events, as [listener, field]
// pairs in the order they began to listen.
const listeners = new WeakMap();

// "Private WithEvents src As Source" in a class: the field becomes an
// accessor, and assigning it makes the object listen to the source
// assigned (and no longer to the one before).
function WithEvents(listener, field) {
  let source = null;
  const pairs = (object) => {
    if (!listeners.has(object)) listeners.set(object, []);
    return listeners.get(object);
  };
  Object.defineProperty(listener, field, {
    get: () => source,
    set: (value) => {
      if (source) {
        const list = pairs(source);
        const at = list.findIndex(([l, f]) => l === listener && f === field);
        if (at >= 0) list.splice(at, 1);
      }
      source = value === undefined ? null : value;
      if (source !== null && typeof source === "object") pairs(source).push([listener, field]);
    },
    enumerable: true,
    configurable: true,
  });
}

// "RaiseEvent Changed(1)": each listener's handler named after its field
// and the event (src_Changed) is called, in the order they listen.
function RaiseEvent(source, event, ...args) {
  for (const [listener, field] of [...(listeners.get(source) || [])]) {
    const handler = listener[field + "_" + event];
    if (typeof handler === "function") handler.apply(listener, args);
  }
}


const EVENT_NAMES = { WithEvents, RaiseEvent };
