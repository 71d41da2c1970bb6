/*
 * Links the globals that have been made into a list, newest first, through their own `older`
 * fields.
 */
#include "platform/core/Global.h"

#include <utility>

namespace korvane {
namespace {

GlobalBase* newest = nullptr;

}  // namespace

GlobalBase::~GlobalBase() {
    GlobalBase** link = &newest;
    while (*link && *link != this) link = &(*link)->older;
    if (*link) *link = older;
}

void GlobalBase::Enlist() { older = std::exchange(newest, this); }

// Each is unlinked before its reset, so one that a destructor makes anew joins the list and is
// reset in turn.
void GlobalBase::ResetAll() {
    while (newest) std::exchange(newest, newest->older)->Reset();
}

}  // namespace korvane
