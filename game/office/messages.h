// messages.h: staff messages, queued in the order issued and read one at a time.
#pragma once

#include <deque>
#include <functional>
#include <string>

namespace gigwright {

struct Message {
    std::string text;
    std::string from;
    std::string to;

    bool operator==(const Message&) const = default;
};

// Posting never blocks: the front end is told and shows the queue's head; each OK removes it.
class Messages {
public:
    void post(Message message);

    bool waiting() const { return !queue_.empty(); }
    const Message& current() const { return queue_.front(); }
    const std::deque<Message>& queue() const { return queue_; }

    // The player has read the message at the head of the queue.
    void dismiss();

    // Told after every post (the message window shows itself).
    void set_listener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    std::deque<Message> queue_;
    std::function<void()> listener_;
};

}  // namespace gigwright
