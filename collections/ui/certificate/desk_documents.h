#pragma once

// The documents issued for the taxpayer whom the desk shows.

namespace zumiro {

class Desktop;
class TGospodarieF;

/// "Pagina de ROL", in the preview.
void showStatement(Desktop& desktop, TGospodarieF& desk);

void CertificatFiscalP(Desktop& desktop, const TGospodarieF& desk);

void ListAvizClick(Desktop& desktop, const TGospodarieF& desk);
// These two use up a number of the operator's, which is written on the letter by hand.
void AngajListClick(Desktop& desktop, const TGospodarieF& desk);
void Sistareurmarire2Click(Desktop& desktop, const TGospodarieF& desk);

} // namespace zumiro
