#include "report/sign_profiles.h"

#include <array>
#include <string_view>

namespace amorine {
namespace {

// One line of a profile: a single text, or a boy form and a girl form.
struct ProfileText {
  std::string_view boy;
  std::string_view girl;  // empty when boys and girls share `boy`

  constexpr ProfileText(const char* both) : boy(both) {}
  constexpr ProfileText(std::string_view boyText, std::string_view girlText)
      : boy(boyText), girl(girlText) {}

  constexpr std::string_view For(bool isBoy) const { return isBoy || girl.empty() ? boy : girl; }
};

struct SignProfile {
  std::array<ProfileText, 7> traits;
  ProfileText colour;
};

// Indexed by sign - 1. Texts keep their display prefixes ("   -> " for traits, "   " for colours).
// clang-format off
constexpr std::array<SignProfile, 12> SignProfiles = {{
    // 1 Capricorn
    {{{"   -> Berambisi tinggi",
       "   -> Dingin dan penuh perhitungan",
       "   -> Mempertimbangan segi negatif dari setiap persoalan",
       "   -> Sangat menghargai kesetiaan",
       "   -> Tidak tertarik mode mutakhir, cenderung konvensional",
       {"   -> Mengagungkan kekuasaan dan kesuksesan",
        "   -> Tabah dan mandiri"},
       "   -> Romantis"}},
     "   hitam, perak, biru laut"},
    // 2 Aquarius
    {{{"   -> Memiliki sisi intelektualitas yang dominan",
       "   -> Jarang menunjukkan emosi kepada orang lain",
       {"   -> Memiliki kecenderungan memimpin",
        "   -> Berperan aktif mendorong karir pasangan"},
       "   -> Memberontak dari segala hal yang umum",
       "   -> Berbakat di bidang sosial dan kemanusiaan",
       "   -> Membenci sifat konservatif",
       "   -> Sangat menghargai persahabatan"}},
     "   biru laut, emas, abu-abu"},
    // 3 Pisces
    {{{"   -> Peduli terhadap masalah spiritual dan filsafat",
       "   -> Berpegang teguh pada intuisi",
       "   -> Tidak memandang uang sebagai segalanya",
       {"   -> Memiliki toleransi tinggi",
        "   -> Penuh pengertian"},
       "   -> Murah hati",
       "   -> Lebih mengikuti naluri daripada logika",
       "   -> Menyukai kebebasan"}},
     "   aqua, coklat, merah"},
    // 4 Aries
    {{{"   -> Terdorong mengambil inisiatif tindakan secara aktif",
       {"   -> Tidak memendam dendam dan iri hari",
        "   -> Mudah memaafkan"},
       "   -> Agak tergesa-gesa dalam mencapai sesuatu",
       "   -> Bertindak berdasarkan naluri",
       "   -> Berani menghadapi segala kesulitan dan tantangan",
       "   -> Jujur dan berterus terang",
       "   -> Percaya diri dan menyukai petualangan"}},
     "   carmine, merah, hijau"},
    // 5 Taurus
    {{{"   -> Sederhana dan rendah hati",
       {"   -> Menyukai kondisi dan keadaan yang stabil",
        "   -> Menyukai rutinitas"},
       "   -> Bertindak secara praktis dan produktif",
       "   -> Konservatif dan sedikit kaku",
       "   -> Teliti dalam masalah keuangan",
       "   -> Mempertimbangkan setiap keputusan dengan masak",
       "   -> Stabil, melangkah pelan tapi pasti"}},
     "   hijau, violet, kuning"},
    // 6 Gemini
    {{{"   -> Memiliki kemampuan komunikasi yang sangat baik",
       "   -> Pandai meyakinkan orang akan sesuatu",
       "   -> Belajar sesuatu dengan sangat cepat",
       "   -> Suka mengajar dan belajar",
       "   -> Rapi dan bersih",
       "   -> Teliti dalam masalah keuangan",
       {"   -> Menginginkan pendengar yang baik",
        "   -> Sulit mempercayai orang secara utuh"}}},
     "   aquamarine, abu-abu, perak"},
    // 7 Cancer
    {{{"   -> Cenderung menyimpan perasaan secara tertutup",
       "   -> Tahu benar arti persahabatan",
       {"   -> Faktor perasaan sangat dominan",
        "   -> Lebih percaya perasaan daripada logika"},
       "   -> Memperlakukan keluarga sebagai yang utama",
       {"   -> Bersifat kebapakan",
        "   -> Bersifat keibuan"},
       "   -> Memegang teguh komitmen sebuah hubungan",
       "   -> Menginginkan segalanya cantik dan indah"}},
     "   perak, hitam, emas"},
    // 8 Leo
    {{{"   -> Dominan dan kuat",
       "   -> Berpandangan jauh ke depan",
       {"   -> Memiliki jiwa seorang pemimpin",
        "   -> Tidak mudah menerima pandangan yang berbeda"},
       "   -> Memegang tanggung jawab dengan baik",
       "   -> Cenderung boros",
       "   -> Memiliki kharisma pribadi secara alami",
       "   -> Ingin berkuasa"}},
     "   emas, oranye, biru laut"},
    // 9 Virgo
    {{{"   -> Rapi, bersih, dan teratur",
       "   -> Memiliki rasa kemanusiaan yang tinggi",
       "   -> Organisator yang baik",
       "   -> Idealis",
       {"   -> Teliti dalam masalah keuangan",
        "   -> Hemat"},
       "   -> Betah di rumah",
       "   -> Suka bekerja keras"}},
     {"   kuning, biru laut, hijau",
      "   kuning, merah jambu, hijau"}},
    // 10 Libra
    {{{"   -> Berpandangan universal",
       "   -> Memiliki estetika yang tinggi",
       "   -> Cenderung boros",
       "   -> Mengidamkan hubungan yang seimbang tanpa dominasi",
       {"   -> Menyukai keindahan",
        "   -> Menyukai keindahan dan kecantikan"},
       "   -> Mampu melihat masalah secara objektif",
       "   -> Penengah yang baik"}},
     "   hijau, merah, ungu"},
    // 11 Scorpio
    {{{"   -> Sabar dan gigih berusaha",
       "   -> Memiliki daya ingat yang baik",
       "   -> Sulit melupakan sebuah dendam",
       {"   -> Jujur dan loyal",
        "   -> Kurang menghargai arti kesetiaan"},
       "   -> Misterius dan cenderung tertutup",
       "   -> Bertindak tanpa banyak berkomentar",
       "   -> Memandang uang sebagai kekuatan yang utama"}},
     "   magenta, hijau, biru"},
    // 12 Sagitarius
    {{{{"   -> Menjaga penampilan dengan baik",
        "   -> Suka kelihatan cantik dan menarik"},
       "   -> Suka bepergian",
       "   -> Murah hati",
       "   -> Religius dan idealis",
       "   -> Memiliki ego yang tinggi",
       "   -> Pekerja keras yang dapat diandalkan",
       "   -> Tidak suka terikat sesuatu"}},
     "   biru tua, oranye, ungu"},
}};
// clang-format on

}  // namespace

void AppendSignProfile(std::int32_t sign, bool isBoy, std::vector<std::string>& sifatUmum,
                       std::vector<std::string>& warnaFavorit) {
  if (sign < 1 || sign > static_cast<std::int32_t>(SignProfiles.size())) return;
  const SignProfile& profile = SignProfiles[static_cast<std::size_t>(sign - 1)];
  for (const ProfileText& trait : profile.traits) sifatUmum.emplace_back(trait.For(isBoy));
  warnaFavorit.emplace_back(profile.colour.For(isBoy));
}

}  // namespace amorine
