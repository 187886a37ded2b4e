#include "ui_test_support.h"

#include "core/asset_root.h"
#include "ui/message_box.h"

void useBuildAssets() {
    setAssetRoot(KELVORY_ASSET_DIR);
}

MessageRecorder::MessageRecorder() {
    setMessageSink([this](const QString& text) { m_messages.append(text); });
}

MessageRecorder::~MessageRecorder() {
    setMessageSink({});
}
