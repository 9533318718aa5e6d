#pragma once

#include "shell/Dialoge.h"

#include <QPointer>

namespace shell {

class frmBeste;

// The modal seam of the programs: shows the real windows and waits for them.
class FensterDialoge : public Dialoge {
public:
    ~FensterDialoge() override;
    void meldung(Umgebung& u, const Meldung& m) override;
    int frage(Umgebung& u, const Meldung& m) override;
    void beste(Umgebung& u, const Platzierung& platz) override;
    std::string dateiOeffnen(Umgebung& u, const DateiDialog& d) override;
    std::string dateiSpeichern(Umgebung& u, const DateiDialog& d) override;
    void systemMeldung(Umgebung& u, const std::string& titel, const std::string& text) override;

private:
    // The best-players window lives from its first use until its close box.
    QPointer<frmBeste> beste_;
};

} // namespace shell
