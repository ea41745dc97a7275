#include "gui/sheet/LinkCheckRunner.h"

#include "core/net/LinkCheck.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

LinkCheckRunner::LinkCheckRunner(QWidget *parent)
    : QWidget(parent), m_start(new QPushButton(QStringLiteral("Vérifier les liens"), this)),
      m_progress(new QProgressBar(this)), m_stop(new QPushButton(QStringLiteral("Arrêter"), this)),
      m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("LinkCheckRunner"));
    m_start->setObjectName(QStringLiteral("LinkCheckButton"));
    m_start->setToolTip(QStringLiteral("Interroge chaque adresse web du fichier PAD"));
    m_progress->setObjectName(QStringLiteral("LinkCheckProgress"));
    m_progress->setAccessibleName(QStringLiteral("Progression de la vérification des liens"));
    m_progress->setFormat(QStringLiteral("%v / %m"));
    m_progress->setTextVisible(true);
    m_progress->hide();
    m_stop->setObjectName(QStringLiteral("LinkCheckStop"));
    m_stop->setEnabled(false);
    m_status->setObjectName(QStringLiteral("LinkCheckStatus"));
    m_status->setTextFormat(Qt::PlainText);
    // Enter in the panel activates a finding, never one of these.
    for (QPushButton *button : {m_start, m_stop})
        button->setAutoDefault(false);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_start);
    layout->addWidget(m_progress, 1);
    layout->addWidget(m_stop);
    layout->addWidget(m_status, 1);
    connect(m_start, &QPushButton::clicked, this, &LinkCheckRunner::requested);
    connect(m_stop, &QPushButton::clicked, this, &LinkCheckRunner::stop);
}

LinkCheckRunner::~LinkCheckRunner() = default;

void LinkCheckRunner::run(const QByteArray &document)
{
    if (m_check)
        return;
    auto check = std::make_unique<LinkCheck>(this);
    check->setTimeout(m_timeout);
    check->addDocument(document);
    connect(check.get(), &LinkCheck::progress, this, [this](int done, int total) {
        m_progress->setRange(0, std::max(total, 1));
        m_progress->setValue(done);
    });
    connect(check.get(), &LinkCheck::finished, this, &LinkCheckRunner::end, Qt::QueuedConnection);
    m_progress->setValue(0);
    // A module that cannot be loaded throws here, before anything shows a check running.
    check->start();
    m_check = check.release();
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    m_progress->show();
    m_status->setText(QStringLiteral("Vérification des liens..."));
}

void LinkCheckRunner::stop()
{
    if (m_check)
        m_check->stop();
}

void LinkCheckRunner::end()
{
    if (!m_check)
        return;
    const int total = m_check->total();
    const int done = m_progress->value();
    const QList<Finding> findings = m_check->findings(0);
    m_check->deleteLater();
    m_check = nullptr;
    m_start->setEnabled(true);
    m_stop->setEnabled(false);
    m_progress->hide();
    m_status->setText(done < total ? QStringLiteral("Arrêtée : %1 adresses sur %2 vérifiées").arg(done).arg(total)
                                   : QStringLiteral("%1 adresses vérifiées").arg(total));
    emit finished(findings);
}
