-- Statistics page "Sum": seven sums of the numbers at the checked positions.
CREATE TABLE SumA (
  Date TEXT,
  Numbers TEXT,
  NumberSum TEXT,
  HighSum TEXT,
  LowSum TEXT,
  OddSum TEXT,
  EvenSum TEXT,
  PrimeSum TEXT,
  UnitSum TEXT
);
