/*
 * Registers the boss from which the host creates a MessageRecorder.
 */
#include "support/MessageRecorder.h"

#include "core/BossTable.h"

namespace {

const standin::BossTable kBosses{{kMessageRecorderBoss, {standin::Host<MessageRecorder>()}}};

}  // namespace
