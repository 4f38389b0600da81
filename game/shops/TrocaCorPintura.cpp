/*
 * Drives the paint buttons from one table, kRows, which ties a button field to an operation name
 * and a colour field. Both operations and start walk that table, and either way in ends in Altera,
 * which sets the paint and plays the sound.
 */
#include "game/shops/TrocaCorPintura.h"

#include "game/platform/ui/BindClick.h"

namespace game {

using T = TrocaCorPintura;
// The rows hold pointers to members, not values, so the colour is read from the component at the
// moment of the call.
const T::Row T::kRows[13] = {
    {&T::Branco, "AlteraBranco", &T::BrancoC},
    // The car's original paint is the white tint: the same operation as white.
    {&T::CorOriginal, "AlteraBranco", &T::BrancoC},
    {&T::CinzaEscuro, "AlteraCinzaEsc", &T::CinzaEscuroC},
    {&T::Azul, "AlteraAzul", &T::AzulC},
    {&T::Vinho, "AlteraVinho", &T::VinhoC},
    {&T::Rosa, "AlteraRosa", &T::RosaC},
    {&T::VerdeEscuro, "AlteraVerdeEsc", &T::VerdeEscuroC},
    {&T::Roxo, "AlteraRoxo", &T::RoxoC},
    {&T::Amarelo, "AlteraAmarelo", &T::AmareloC},
    {&T::AzulCiano, "AlteraCiano", &T::AzulCianoC},
    {&T::CinzaClaro, "AlteraCinza", &T::CinzaClaroC},
    {&T::VerdeFluor, "AlteraVerdeFluor", &T::VerdeFluorC},
    {&T::Laranja, "AlteraLaranjaC", &T::LaranjaC},
};

void T::fields(vg::FieldVisitor& v) {
  VG_FIELDS(v, Pintura, Spray, Branco, CorOriginal, CinzaEscuro, Azul, Vinho, Rosa, VerdeEscuro, Roxo, Amarelo,
               AzulCiano, CinzaClaro, VerdeFluor, Laranja, BrancoC, CinzaEscuroC, AzulC, VinhoC, RosaC, VerdeEscuroC,
               RoxoC, AmareloC, AzulCianoC, CinzaClaroC, VerdeFluorC, LaranjaC);
}

void T::operations(vg::Operations<T>& ops) {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // The skip goes by position: a row inserted above CorOriginal must move this index too, or
    // AlteraBranco would be added twice.
    if (i == 1) continue;  // CorOriginal shares AlteraBranco
    ops.add(kRows[i].operation, [colour = kRows[i].colour](T& t) { t.Altera(t.*colour); });
  }
}

void T::start() {
  // No row is skipped here, since CorOriginal is a button of its own.
  for (const Row& r : kRows) vg::bindClick(this->*r.button, *this, [colour = r.colour](T& t) { t.Altera(t.*colour); });
}

void T::Altera(const vg::Color& c) {
  Pintura->color = c;
  Spray->play();
}

}  // namespace game
