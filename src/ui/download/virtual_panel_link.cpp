#include "ui/download/virtual_panel_link.h"

#include <exception>

#include "image/received_image.h"
#include "serial/panel_link.h"

namespace kelvo::ui {

CVirtualPanelLink::CVirtualPanelLink(PanelOptions options) : side_(options), thread_([this] { Run(); }) {}

CVirtualPanelLink::~CVirtualPanelLink() {
    stop_.Cancel();
    thread_.join();
}

void CVirtualPanelLink::Run() {
    PanelLinkCallbacks callbacks;
    callbacks.event = [this](const PanelEvent&) { ++frames_; };
    // An image that does not hold together is refused at its closing frame and never kept.
    callbacks.store = [](const Bytes& image, const PanelStats&) { return ReceivedImageProblem(image).empty(); };
    callbacks.image = [this](const Bytes& image, const PanelStats&) {
        const std::lock_guard lock(mutex_);
        image_ = image;
    };
    try {
        RunPanelLink(pty_, side_, stop_, false, callbacks);
    } catch (const std::exception&) {
        // A failing pseudo-terminal ends the panel; the editor's side sees the port vanish.
        pty_.HangUp();
    }
}

std::optional<Bytes> CVirtualPanelLink::LastImage() const {
    const std::lock_guard lock(mutex_);
    return image_;
}

}  // namespace kelvo::ui
