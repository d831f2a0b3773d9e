#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xuanhao {

// Caption of an information box whose title is omitted.
inline constexpr std::string_view kDefaultCaption = "信息：";

// Where boxes reach the screen. The application installs one that shows real
// modal boxes; tests install a recorder. Both calls return when the box is closed.
class MessageBoxPort {
  public:
    virtual ~MessageBoxPort() = default;
    // flags are the button and icon flags; 0 is a single OK button and no icon.
    virtual void ShowInformation(const std::string& caption, const std::string& text,
                                 int flags) = 0;
    // The error box of a fatal stop: a stop icon and one OK button.
    virtual void ShowFatalError(const std::string& text) = 0;
    // A question with the buttons 是 and 否; true for 是. A port that cannot
    // ask answers 否, so that nothing is done without the user's word.
    virtual bool AskToGoOn(const std::string& /*caption*/, const std::string& /*text*/) {
        return false;
    }
};

// Installs the program's port (nullptr: none, then boxes go to stderr only)
// and returns the previous one. The fatal stop always speaks through it.
MessageBoxPort* InstallMessageBoxPort(MessageBoxPort* port);
MessageBoxPort* InstalledMessageBoxPort();

// Installs a port for the calling thread alone, over the program's, and
// returns the previous one: work on a thread of its own has no window to show
// a box in, so its messages and questions go to whoever ran it.
MessageBoxPort* InstallThreadMessageBoxPort(MessageBoxPort* port);

// The calling thread's port while the object lives.
class ThreadMessageBoxPort {
  public:
    explicit ThreadMessageBoxPort(MessageBoxPort* port)
        : previous_(InstallThreadMessageBoxPort(port)) {}
    ~ThreadMessageBoxPort() { InstallThreadMessageBoxPort(previous_); }
    ThreadMessageBoxPort(const ThreadMessageBoxPort&) = delete;
    ThreadMessageBoxPort& operator=(const ThreadMessageBoxPort&) = delete;

  private:
    MessageBoxPort* previous_;
};

// Shows text in a modal information box and returns when the user has closed it.
// Without a title the caption is "信息：". Through the thread's port where one is installed.
void ShowMessage(const std::string& text, int flags = 0,
                 std::optional<std::string> title = std::nullopt);

// Asks a yes/no question in a modal box; true when the user answered 是.
bool AskToGoOn(const std::string& caption, const std::string& text);

}  // namespace xuanhao
