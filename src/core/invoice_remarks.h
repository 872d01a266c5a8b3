#pragma once

// Ready-made remarks for invoices, one of which may be the firm's default.

#include "core/dictionary_list.h"
#include "core/macro_panel.h"

namespace sp {

class EdycjaUwagFaktur : public OknoEdycji {
public:
    explicit EdycjaUwagFaktur(const Row& remark);

private:
    void TworzPola() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany(Row& remark) override;

    PoleOpisu tekst_;
    PoleMakrFaktury makra_{&tekst_};
};

class PlanUwagFaktur : public DictionaryList {
public:
    PlanUwagFaktur();

private:
    bool init() override;
    std::shared_ptr<OknoEdycji> openEditor(const Row& remark) override;
    void usun(const Row& remark) override;
    void ustaw(const Row& remark);
};

}  // namespace sp
