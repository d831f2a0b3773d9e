#include "convert/message_box.h"

#include <atomic>
#include <cstdio>

namespace xuanhao {

namespace {
// Read from any thread (a fatal stop may begin on one of the work's threads).
std::atomic<MessageBoxPort*> installedPort{nullptr};
thread_local MessageBoxPort* threadPort = nullptr;

MessageBoxPort* SpeakingPort() { return threadPort != nullptr ? threadPort : installedPort.load(); }
}  // namespace

MessageBoxPort* InstallMessageBoxPort(MessageBoxPort* port) { return installedPort.exchange(port); }

MessageBoxPort* InstalledMessageBoxPort() { return installedPort.load(); }

MessageBoxPort* InstallThreadMessageBoxPort(MessageBoxPort* port) {
    MessageBoxPort* previous = threadPort;
    threadPort = port;
    return previous;
}

void ShowMessage(const std::string& text, int flags, std::optional<std::string> title) {
    const std::string caption = title ? *title : std::string(kDefaultCaption);
    if (MessageBoxPort* port = SpeakingPort()) {
        port->ShowInformation(caption, text, flags);
    } else {
        std::fprintf(stderr, "%s %s\n", caption.c_str(), text.c_str());
    }
}

bool AskToGoOn(const std::string& caption, const std::string& text) {
    MessageBoxPort* port = SpeakingPort();
    return port != nullptr && port->AskToGoOn(caption, text);
}

}  // namespace xuanhao
