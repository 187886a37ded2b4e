#pragma once

#include <QObject>

#include "core/post_to_owner.h"

// Runs each task on owner's thread, from its event queue. Tasks still queued when owner goes are
// dropped with it.
PostToOwner postTo(QObject* owner);
