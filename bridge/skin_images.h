#pragma once
// Skin pictures decoded straight into the pixel format the scene draws them
// in. Qt's own file loader decodes a picture with alpha into plain ARGB and
// then converts it to premultiplied alpha beside the decoded copy; for the
// window-sized backgrounds that is 2.3 MiB more at every decode, and the
// heap keeps it. The scene still names its pictures "file:modules/img/...":
// the interceptor hands those to the provider, so a picture's `source`
// reads as the scene set it.
#include <QQmlAbstractUrlInterceptor>
#include <QQuickImageProvider>

class QQmlEngine;

class SkinImageProvider : public QQuickImageProvider
{
public:
    // Pictures are read below `root` (relative: the current folder at each
    // request, as a relative file URL would be).
    explicit SkinImageProvider(QString root = QStringLiteral("modules/img"));

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The file an id names, or an empty text when the id would leave the
    // root (absolute, "..", a backslash) or names nothing.
    QString fileFor(const QString &id) const;

    // Larger pictures are refused before they are decoded: a skin picture
    // fills the window at most.
    static constexpr int kMaxSide = 4096;

private:
    QString root_;
};

class SkinUrlInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, QQmlAbstractUrlInterceptor::DataType type) override;
};

// The provider's name in "image://<name>/...".
inline constexpr char kSkinImageProviderName[] = "skin";

// Installs both on `engine`; the engine owns the provider, and the one
// interceptor (it keeps no state) outlives every engine.
void installSkinImages(QQmlEngine &engine);
