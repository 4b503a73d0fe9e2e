/*
 * Raises the per-run event first, then fills in the label and emits shown.
 */
#include "shell/Soon.h"

#include "platform/core/Runtime.h"

namespace marma {
namespace {

struct Notices {
  Event<> soon;
};

}  // namespace

Event<>& Soon::OnSoon() {
  return PerRun<Notices>().soon;
}

void Soon::setMessage(const QString& message) {
  OnSoon().Raise();
  _soonMessage->SetText(FromQt(message));
  emit shown();
}

}  // namespace marma
