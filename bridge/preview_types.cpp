#include "bridge/preview_types.h"

#include "bridge/effect_controler.h"
#include "bridge/key_glow_layer.h"

#include <QQmlEngine>

void registerPreviewTypes()
{
    static const bool registered = [] {
        const char *uri = "ZR770.Preview";
        qmlRegisterType<EffectControler>(uri, 1, 0, "Effect_Controler_T7");
        qmlRegisterType<KeyGlowLayer>(uri, 1, 0, "Key_GlowLayer");
        return true;
    }();
    Q_UNUSED(registered);
}
