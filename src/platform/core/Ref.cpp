#include "platform/core/Ref.h"

#include <deque>
#include <utility>

#include "platform/core/Fault.h"

namespace korvane {
namespace {

detail::RefSlot* firstFree = nullptr;

detail::RefSlot* TakeSlot() {
    // Never destroyed: static objects may still hold handles when the process ends.
    static auto* const slots = new std::deque<detail::RefSlot>;
    return firstFree ? std::exchange(firstFree, firstFree->nextFree) : &slots->emplace_back();
}

}  // namespace

void detail::ThrowNullRef(const char* signature) {
    std::string_view type = signature;  // "... [with T = korvane::FPSPlayer]"
    type = type.substr(type.find_last_of(" :") + 1);
    throw Fault("a null Ref<{}> was used", type.substr(0, type.find(']')));
}

Referable::Referable() : slot(TakeSlot()) { slot->target = this; }

Referable::~Referable() {
    slot->target = nullptr;
    ++slot->generation;
    slot->nextFree = std::exchange(firstFree, slot);
}

}  // namespace korvane
