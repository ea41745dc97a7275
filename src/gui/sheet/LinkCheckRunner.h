#pragma once

#include "core/check/PadRules.h"

#include <QWidget>

class LinkCheck;
class QLabel;
class QProgressBar;
class QPushButton;

/// "Vérifier les liens" in the check panel: the online check of the
/// document's web addresses in the background, a progress bar and
/// "Arrêter". The window stays usable meanwhile; no connection opens
/// before a check is asked for.
class LinkCheckRunner : public QWidget {
    Q_OBJECT
public:
    explicit LinkCheckRunner(QWidget *parent = nullptr);
    ~LinkCheckRunner() override;

    /// Starts the check of a PAD XML document's bytes; nothing while one runs.
    void run(const QByteArray &document);
    /// Ends the check at once: what answered is told.
    void stop();
    bool running() const { return m_check != nullptr; }
    /// The time one address may take; 10 s unless set.
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }

signals:
    /// The button was pressed: the window gives the document to run().
    void requested();
    /// The check ended, by itself or stopped: its findings, on the fields.
    void finished(const QList<Finding> &findings);

private:
    void end();

    QPushButton *m_start;
    QProgressBar *m_progress;
    QPushButton *m_stop;
    QLabel *m_status;
    LinkCheck *m_check = nullptr;
    int m_timeout = 10000;
};
