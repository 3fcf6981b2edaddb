-- The stations' catalogues; codes and rates follow the revenue items.
INSERT INTO XrayExams (code, Description, RateE, RateF) VALUES
    ('X001', 'CHEST PA', 250, 300),
    ('X002', 'CHEST PA AND LATERAL', 400, 480),
    ('X003', 'LUMBOSACRAL APL', 550, 650),
    ('X004', 'SKULL APL', 500, 600);
INSERT INTO LaboratoryExams (code, Description, RateE, RateF) VALUES
    ('L001', 'COMPLETE BLOOD COUNT', 150, 180),
    ('L002', 'URINALYSIS', 60, 80),
    ('L003', 'FECALYSIS', 60, 80),
    ('L004', 'HBSAG SCREENING', 250, 300),
    ('L005', 'DRUG TEST', 300, 350),
    ('L006', 'PREGNANCY TEST', 150, 180),
    ('L007', 'FASTING BLOOD SUGAR', 120, 150),
    ('L008', 'BLOOD TYPING', 100, 120);
INSERT INTO UltraExams (code, Description, RateE, RateF) VALUES
    ('U001', 'WHOLE ABDOMEN ULTRASOUND', 1500, 1800),
    ('U002', 'PELVIC ULTRASOUND', 900, 1100);
INSERT INTO CTExams (code, Description, RateE, RateF) VALUES
    ('C001', 'CT SCAN OF THE HEAD, PLAIN', 4500, 5200),
    ('C002', 'CT SCAN OF THE CHEST', 6500, 7500);
INSERT INTO AudioExams (code, Description, RateE, RateF) VALUES
    ('A001', 'PURE TONE AUDIOMETRY', 500, 600);
INSERT INTO NuclearExams (code, Description, RateE, RateF) VALUES
    ('N001', 'THYROID SCAN', 3500, 4000);
INSERT INTO HSExams (code, Description, RateE, RateF) VALUES
    ('H001', 'ELECTROCARDIOGRAM (ECG)', 250, 300),
    ('H002', '2D ECHO', 2500, 3000),
    ('H003', 'TREADMILL STRESS TEST', 2000, 2400);
