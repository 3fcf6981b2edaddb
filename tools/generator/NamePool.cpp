/*
 * Draws random patient names from fixed lists and from a generated set of rare family names. Every
 * draw uses one mt19937_64 owned by the caller, so the same seed and order of calls give the same
 * names. The constructor weights common family names by 1/rank and builds a sorted, duplicate-free
 * rare list from syllables. lastName mixes the two sources. middleName reuses lastName, and
 * firstName picks uniformly from the list for the given sex.
 */
#include "generator/NamePool.h"

#include <set>

namespace tools {

namespace {

// Family names in order of how common they are.
const std::vector<std::string> commonLastNames = {
    "SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "TOMAS", "ANDRADA",
    "CASTILLO", "FLORES", "VILLANUEVA", "RAMOS", "CASTRO", "RIVERA", "AQUINO", "NAVARRO", "SALAZAR", "MERCADO",
    "DELA CRUZ", "GONZALES", "LOPEZ", "HERNANDEZ", "PEREZ", "DE LEON", "DE GUZMAN", "DOMINGO", "GUTIERREZ", "FERNANDEZ",
    "DIAZ", "MORALES", "PASCUAL", "SORIANO", "VALDEZ", "MANALO", "SANTIAGO", "DIZON", "DEL ROSARIO", "AGUILAR",
    "PANGANIBAN", "MACARAEG", "SALVADOR", "CORPUZ", "TAN", "LIM", "SY", "GO", "ONG", "UY",
    "PEÑA", "NUÑEZ", "IBAÑEZ", "MUÑOZ", "CASTAÑEDA", "ZUÑIGA", "PEÑALOSA", "MAÑALAC", "BAÑEZ", "ESPAÑOL",
    "DE LA PEÑA", "O'BRIEN", "D'ANGELO", "O'HARA", "ROXAS", "LACSON", "ESTRADA", "MAGSAYSAY", "QUIRINO", "OSMEÑA",
    "ALVAREZ", "ROMERO", "JIMENEZ", "MARTINEZ", "SANCHEZ", "RODRIGUEZ", "VILLAR", "ABAD", "ABELLA", "ACOSTA",
    "AGUSTIN", "ALCANTARA", "AMBROSIO", "ANGELES", "ATIENZA", "ARELLANO", "BALTAZAR", "BARRIENTOS", "BELTRAN", "BERNARDO",
    "BRIONES", "BUENAVENTURA", "CABRERA", "CALDERON", "CAMACHO", "CARPIO", "CHAVEZ", "CORTEZ", "DAVID", "ENRIQUEZ",
    "ESPINOSA", "EUGENIO", "FAJARDO", "FRANCISCO", "GALANG", "GATCHALIAN", "HIZON", "JAVIER", "LAUREL", "LEGASPI",
    "LUNA", "MACAPAGAL", "MAGBANUA", "MALLARI", "MANALASTAS", "MIRANDA", "NATIVIDAD", "PADILLA", "PANGILINAN", "QUIAMBAO",
};

const std::vector<std::string> maleFirstNames = {
    "JOSE", "JUAN", "ANTONIO", "PEDRO", "MANUEL", "RICARDO", "ROBERTO", "EDUARDO", "FERNANDO", "RAMON",
    "MARK", "JOHN", "MICHAEL", "JOSHUA", "CHRISTIAN", "JOHN PAUL", "MARK ANTHONY", "JERICHO", "KENNETH", "RAFAEL",
    "ARTURO", "DANILO", "ROMEO", "ROGELIO", "WILFREDO", "NESTOR", "ALFREDO", "VICENTE", "FELIPE", "GILBERT",
    "EMMANUEL", "BENIGNO", "DENNIS", "PATRICK", "PAOLO", "MIGUEL", "CARLO", "ANGELO", "NIÑO", "GABRIEL",
    "JOSE MARI", "JUAN CARLOS", "RENATO", "ERNESTO", "RODOLFO", "VIRGILIO", "REYNALDO", "EDGARDO", "ARNEL", "JOEL",
};

const std::vector<std::string> femaleFirstNames = {
    "MARIA", "ANA", "ROSA", "CARMEN", "TERESA", "LOURDES", "GLORIA", "ELENA", "JOSEFINA", "ROSARIO",
    "MARY GRACE", "MARY ANNE", "MA. CRISTINA", "JENNIFER", "MICHELLE", "ANGELICA", "KRISTINE", "JOCELYN", "ROWENA", "SHEILA MAE",
    "LORNA", "MARICEL", "LEAH", "GRACE", "ISABEL", "ELVIRA", "LIZA", "BEATRIZ", "CLARISSA", "TERESITA",
    "MARIA LUISA", "MARIA THERESA", "ANNA MARIE", "JOY", "APRIL", "MAY", "JUNE", "CHARITO", "PRECIOSA", "NIÑA",
    "CORAZON", "REMEDIOS", "ERLINDA", "AMPARO", "MILAGROS", "NORMA", "EVANGELINE", "FLORDELIZA", "LUZVIMINDA", "DOLORES",
};

// Rare names are two or three of these syllables followed by one of the endings.
const std::vector<std::string> syllables = {
    "MA", "LA", "BA", "SA", "DA", "PA", "TA", "CA", "GA", "NA", "BU", "LU", "DI", "SI", "TO", "RO",
    "MO", "PI", "LI", "QUI", "VI", "SO", "CU", "DU", "HA", "YA", "NI", "GO", "BI", "TI",
};

// Entries with Ñ take more bytes than letters in UTF-8, and the constructor's arithmetic uses byte
// sizes.
const std::vector<std::string> endings = {
    "NG", "S", "N", "O", "AN", "AL", "ON", "EZ", "AR", "AY", "IT", "OC", "UM", "IS", "ÑO", "ÑA",
};

} // namespace

// Only a reference to the engine is kept, so the engine must outlive the pool.
NamePool::NamePool(std::mt19937_64 &random) : m_random(random)
{
    std::vector<double> weights;
    // Weights fall as 1/rank: the first name gets 1, the second 0.5, the tenth 0.1. The first is
    // drawn twice as often as the second and ten times as often as the tenth.
    for (std::size_t rank = 1; rank <= commonLastNames.size(); ++rank)
        weights.push_back(1.0 / double(rank));
    m_commonRank = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());

    // std::set drops duplicate spellings and sorts them, so m_rare is ordered and unique, and the
    // same for every run.
    std::set<std::string> rare;
    for (const auto &a : syllables)
        for (const auto &b : syllables)
            for (const auto &c : endings) {
                rare.insert(a + b + c);
                // The middle syllable is chosen from byte lengths. For "MA", "QUI", "NG": (2·7 +
                // 3·3 + 2) % 30 = 25, which gives "YA". That yields "MAQUIYANG" besides "MAQUING".
                rare.insert(a + b + syllables[(a.size() * 7 + b.size() * 3 + c.size()) % syllables.size()] + c);
            }
    m_rare.assign(rare.begin(), rare.end());
    // The range covers every index of m_rare, which is never empty because each source list has
    // entries.
    m_rarePick = std::uniform_int_distribution<std::size_t>(0, m_rare.size() - 1);
}

const std::string &NamePool::common()
{
    // m_commonRank yields an index from 0 to one below the list length, weighted as built in the
    // constructor.
    return commonLastNames[m_commonRank(m_random)];
}

const std::string &NamePool::lastName()
{
    // Three draws in four give a common name and the rest a rare one. The reference points into a
    // static list or into m_rare, so it stays valid while the pool lives.
    return m_share(m_random) < 0.75 ? common() : m_rare[m_rarePick(m_random)];
}

std::string NamePool::firstName(bool female)
{
    const auto &names = female ? femaleFirstNames : maleFirstNames;
    // The distribution is built per call because the two lists may differ in length.
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    return names[pick(m_random)];
}

std::string NamePool::middleName()
{
    // One draw in twenty leaves the middle name empty. Otherwise it is drawn exactly like a family
    // name, so it also consumes the extra lastName draws from the engine.
    return m_share(m_random) < 0.05 ? std::string() : lastName();
}

} // namespace tools
