// messages.cpp: the message queue.
#include "game/office/messages.h"

namespace gigwright {

void Messages::post(Message message) {
    queue_.push_back(std::move(message));
    // The listener runs after the push, so it already sees the new message in the queue.
    if (listener_) {
        listener_();
    }
}

void Messages::dismiss() {
    if (!queue_.empty()) {
        queue_.pop_front();
    }
}

}  // namespace gigwright
