#include "game/SendSeam.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Zel::Game {

namespace {
// Seams alive on this thread, oldest first; one that ends out of order leaves the others in place.
thread_local std::vector<SendSeam*> t_seams;
}  // namespace

SendSeam::SendSeam(Sink sink) : m_sink(std::move(sink)) {
    t_seams.push_back(this);
}

SendSeam::~SendSeam() {
    t_seams.erase(std::remove(t_seams.begin(), t_seams.end(), this), t_seams.end());
}

const SendSeam::Sink* SendSeam::Current() {
    return !t_seams.empty() && t_seams.back()->m_sink ? &t_seams.back()->m_sink : nullptr;
}

}  // namespace Zel::Game
