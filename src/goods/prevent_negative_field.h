/*
 * Supplies a tick box that brings its own caption and hint, so a window only has to place it. The
 * hint warns that the value worked out this way may differ from the actual one.
 */
#pragma once

#include "platform/ui/fields.h"

namespace sp {

/// The tick box by which the user chooses `LayerRules::preventNegative`.
class PreventNegativeField : public PoleZaznaczenia {
public:
    PreventNegativeField() : PoleZaznaczenia("Zapobiegaj ujemnym stanom") {
        setHint(
            "Zaznacz tą opcję jeżeli na spisie z natury pojawiają się ujemne stany spowodowane wystawianiem KPZ dla "
            "towarów, które zostały zgodnie z metodą FIFO sprzedane wcześniej. Przy zaznaczeniu tej metody korekty KPZ "
            "zmieniające ilość będą rozliczane w dniu wystawienia dokumentu korygowanego. Wyznaczona tą metodą wartość "
            "może się różnić od wartości faktycznej.");
    }
};

}  // namespace sp
