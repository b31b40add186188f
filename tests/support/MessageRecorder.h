#pragma once

#include <vector>

#include "host/core/ISubject.h"

/// An observer that keeps every message that it hears, in order, for tests of what a search announces.
/// Make one with `CreateObject<MessageRecorder>(kMessageRecorderBoss)` and attach it to the subject.
struct MessageRecorder final : CObserver {
    using CObserver::CObserver;

    void Update(MessageID change, ISubject*, ZQIID, IZQUnknown*) override { heard.push_back(change); }

    std::vector<MessageID> heard;
};

inline constexpr ClassID kMessageRecorderBoss{0x7F0901};
