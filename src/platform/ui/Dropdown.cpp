/*
 * Keeps the options, the chosen index and the folded state behind one shared signal; SetOptions
 * resets the index without raising ValueChanged.
 */
#include "platform/ui/Dropdown.h"

namespace marma {

void Dropdown::SetOptions(const std::vector<std::string>& options) {
  _options.clear();
  for (const std::string& option : options) _options.append(ToQt(option));
  _index = 0;
  emit changed();
}

void Dropdown::choose(int index) {
  const bool isNew = index != _index && index >= 0 && index < _options.size();
  if (isNew) _index = index;
  _unfolded = false;
  emit changed();
  // Raised last, so listeners find the new index and a folded list.
  if (isNew) ValueChanged.Raise(index);
}

void Dropdown::OnTapped() {
  _unfolded = !_unfolded;
  emit changed();
}

}  // namespace marma
