#pragma once

namespace zolmira {

// A seam: the one instance of an interface that the whole program goes through, the system's
// own (given by `echt`) unless a test has put another in its place.
template <typename Schnittstelle, Schnittstelle& (*echt)()>
class Naht {
  public:
    static Schnittstelle& aktuell() { return *zeiger(); }

    // Puts another instance in place while it lives.
    class Ersetzen {
      public:
        explicit Ersetzen(Schnittstelle& ersatz) : vorher_(zeiger()) { zeiger() = &ersatz; }
        ~Ersetzen() { zeiger() = vorher_; }
        Ersetzen(const Ersetzen&) = delete;
        Ersetzen& operator=(const Ersetzen&) = delete;

      private:
        Schnittstelle* vorher_;
    };

  private:
    static Schnittstelle*& zeiger() {
        static Schnittstelle* instanz = &echt();
        return instanz;
    }
};

}  // namespace zolmira
