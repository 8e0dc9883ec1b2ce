#pragma once
#include "device/hid_thread.h"

#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class DeviceChangeWatcher;
class QAction;
class Ui_Controler;
class myQQuickView;

// The main window. It owns everything that lives as long as the process: the
// device worker, the single-shot timer that runs discovery after device
// changes, the window controller (and through it the scene view) and the tray
// icon with its one-entry menu.
class Widget : public QWidget
{
    Q_OBJECT

public:
    // How long discovery waits after the last of a burst of device changes.
    static constexpr int kDeviceSettleMs = 2048;

    // The program's icon, read from "./modules/img/skin1/logo.ico" the first
    // time (every size in the file is decoded) and kept as the application's
    // window icon, so the window, its dialogs and the tray share one copy.
    static QIcon programIcon();

    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

    Widget(const Widget &) = delete;
    Widget &operator=(const Widget &) = delete;

    void startScene();

    myQQuickView *view() const;
    Hid_Thread &deviceWorker() { return worker; }
    QSystemTrayIcon *tray() const { return trayIcon; }
    QAction *quitAction() const { return quit; }

    // The scene's minimise button: hides the window to the tray, or, on a
    // desktop without a tray (where a hidden window could never come back),
    // minimises it. While hidden, the tray is watched: when it goes away
    // the window comes back, minimised.
    void minimizeToTray();
    // How the presence of a tray is learnt (the system's by default).
    void setTrayAvailability(std::function<bool()> available) { trayAvailable = std::move(available); }
    static constexpr int kTrayWatchMs = 2000;

    // Brings the window to the front: another launch of the program asked.
    void bringToFront();

public slots:
    void checkDevice();
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);
    void exitSYS();
    // A device came or went: discovery runs once the changes have settled.
    void deviceChanged();

signals:
    // After every discovery pass; for diagnostics and tests.
    void devicesChecked();

protected:
    void customEvent(QEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void setupTray();
    void checkTrayStillThere();

    QTimer deviceTimer;
    Hid_Thread worker;
    std::unique_ptr<Ui_Controler> controller;
    QSystemTrayIcon *trayIcon = nullptr;
    QAction *quit = nullptr;
    std::unique_ptr<DeviceChangeWatcher> deviceWatcher;
    std::function<bool()> trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    QTimer trayWatch;
};
