var this_; // TThis
function delete_(class_) {
  for (var in_ = 1; in_ <= 2; ++in_) {
    this_.x = in_;
  }
  obj.delete(class_, This);
}
