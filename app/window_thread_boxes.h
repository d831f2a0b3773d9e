#pragma once

#include "convert/message_box.h"

namespace xuanhao {

// The program's boxes, shown on the window's thread whichever thread asks
// (a fatal stop may begin on one of the work's threads, and a box is a
// window). A call from another thread waits until the box is closed; where
// the window's thread does not take the box up within a few seconds (it may
// be waiting for that very thread), the call returns without it, and the
// fatal stop's text stays on standard error.
class WindowThreadBoxes : public MessageBoxPort {
  public:
    explicit WindowThreadBoxes(MessageBoxPort& boxes) : boxes_(boxes) {}

    void ShowInformation(const std::string& caption, const std::string& text, int flags) override;
    void ShowFatalError(const std::string& text) override;
    bool AskToGoOn(const std::string& caption, const std::string& text) override;

  private:
    MessageBoxPort& boxes_;
};

}  // namespace xuanhao
