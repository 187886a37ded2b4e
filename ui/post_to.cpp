#include "ui/post_to.h"

#include <functional>
#include <utility>

PostToOwner postTo(QObject* owner) {
    return [owner](std::function<void()> task) {
        QMetaObject::invokeMethod(owner, std::move(task), Qt::QueuedConnection);
    };
}
