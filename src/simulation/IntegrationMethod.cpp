#include "simulation/IntegrationMethod.h"

static_assert(IntegrationMethod<EulerMethod>);

AnyMethod makeMethod(const ModelParameters& parameters) {
    switch (parameters.method) {
    case Method::Euler:
        break;
    }
    return EulerMethod(parameters);
}
