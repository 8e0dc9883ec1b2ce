#include "bridge/skin_images.h"

#include "bridge/log.h"

#include <QDir>
#include <QImageReader>
#include <QQmlEngine>

namespace {

// What "file:modules/img/<rest>" names, resolved against the current
// folder like any relative file URL.
const QString kSkinPathPrefix = QStringLiteral("modules/img/");

// The size a picture of `original` size is decoded at for `requested`; a
// missing side keeps the aspect ratio, as Qt's loader does.
QSize decodedSize(const QSize &original, const QSize &requested)
{
    if (requested.width() <= 0 && requested.height() <= 0)
        return original;
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    if (original.isEmpty())
        return original;
    if (requested.width() > 0)
        return QSize(requested.width(),
                     qMax(1, int(qint64(original.height()) * requested.width() / original.width())));
    return QSize(qMax(1, int(qint64(original.width()) * requested.height() / original.height())),
                 requested.height());
}

} // namespace

SkinImageProvider::SkinImageProvider(QString root)
    : QQuickImageProvider(QQuickImageProvider::Image), root_(std::move(root))
{
}

QString SkinImageProvider::fileFor(const QString &id) const
{
    if (id.isEmpty() || id.contains(QLatin1Char('\\')) || id.startsWith(QLatin1Char('/')))
        return QString();
    const QString clean = QDir::cleanPath(id);
    if (clean == QLatin1String("..") || clean.startsWith(QLatin1String("../")) || clean == QLatin1String("."))
        return QString();
    return root_ + QLatin1Char('/') + clean;
}

QImage SkinImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QString path = fileFor(id);
    if (path.isEmpty()) {
        qCWarning(lcBridge, "skin picture refused: %s", qPrintable(id));
        return QImage();
    }
    QImageReader reader(path);
    const QSize original = reader.size();
    if (original.width() > kMaxSide || original.height() > kMaxSide) {
        qCWarning(lcBridge, "skin picture too large (%dx%d): %s", original.width(),
                  original.height(), qPrintable(path));
        return QImage();
    }
    const QSize target = decodedSize(original, requestedSize);
    if (target.isValid() && target != original)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcBridge, "skin picture not read: %s (%s)", qPrintable(path),
                  qPrintable(reader.errorString()));
        return QImage();
    }
    // In place: the decoded copy becomes the one drawn from, and the scene's
    // texture shares it instead of converting it again.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    if (size)
        *size = original.isValid() ? original : image.size();
    return image;
}

QUrl SkinUrlInterceptor::intercept(const QUrl &url, QQmlAbstractUrlInterceptor::DataType type)
{
    if (type != QQmlAbstractUrlInterceptor::UrlString || url.scheme() != QLatin1String("file")
        || !url.host().isEmpty())
        return url;
    const QString path = url.path();
    if (!path.startsWith(kSkinPathPrefix))
        return url;
    QUrl skin;
    skin.setScheme(QStringLiteral("image"));
    skin.setHost(QLatin1String(kSkinImageProviderName));
    skin.setPath(QLatin1Char('/') + path.mid(kSkinPathPrefix.size()));
    return skin;
}

void installSkinImages(QQmlEngine &engine)
{
    static SkinUrlInterceptor interceptor;
    engine.addImageProvider(QLatin1String(kSkinImageProviderName), new SkinImageProvider);
    engine.addUrlInterceptor(&interceptor);
}
